package com.ostvik.brenmarch;

import java.util.ArrayList;
import java.util.List;

/**
 * Desktop stand-in for the host activity: answers the game library's static calls with the
 * device facts held in its fields and records the payments the library asks for, so the JNI
 * bridge can be exercised on a desktop JVM. The library is loaded by whoever drives it.
 */
public final class Brenmarch {
    public static int systemUpTime = 4242;
    public static String deviceId = "jvm-device-0001";
    public static String packageName = "com.ostvik.brenmarch.jvm";
    public static String version = "0.1.0-jvm";

    /** One line per payment started: "channel BUYTYPE PRICE NAME" or "wallet ORDER PRICE NAME". */
    public static final List<String> payments = new ArrayList<>();

    private Brenmarch() {}

    public static int getSystemUpTime() {
        return systemUpTime;
    }

    public static String getDeviceId() {
        return deviceId;
    }

    public static String getPackage() {
        return packageName;
    }

    public static String getVersion() {
        return version;
    }

    /** A store-channel payment; on success the channel reports nativeBuy(buyType). */
    public static void startIapBuy(int buyType, int price, String productName) {
        payments.add("channel " + buyType + " " + price + " " + productName);
    }

    /** A wallet payment; when it ends the wallet reports nativeBuyConfirm(orderId, paid). */
    public static void startIapBuy(String orderId, int price, String productName) {
        payments.add("wallet " + orderId + " " + price + " " + productName);
    }

    public static native void nativeKeyBack(int flag);

    public static native void nativeBuy(int buyType);

    public static native void nativeBuyConfirm(String orderId, boolean ok);
}
