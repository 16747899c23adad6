package com.ostvik.brenmarch;

/**
 * A host activity that lacks or breaks every method the library calls: no getDeviceId and no
 * startIapBuy, getSystemUpTime with another signature, getPackage answering null and getVersion
 * throwing.
 */
public final class Brenmarch {
    private Brenmarch() {}

    public static long getSystemUpTime() {
        return 4242L;
    }

    public static String getPackage() {
        return null;
    }

    public static String getVersion() {
        throw new IllegalStateException("no version");
    }

    public static native void nativeKeyBack(int flag);

    public static native void nativeBuy(int buyType);

    public static native void nativeBuyConfirm(String orderId, boolean ok);
}
