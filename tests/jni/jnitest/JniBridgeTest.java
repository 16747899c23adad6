package jnitest;

import com.ostvik.brenmarch.Brenmarch;
import java.util.ArrayList;
import java.util.List;

/**
 * Drives the game library's host bridge on a real JVM. "full" runs against the stand-in host
 * activity, "broken" against a host lacking its methods. Exits non-zero on the first failed run.
 */
public final class JniBridgeTest {
    // The library's host calls, as the game makes them.
    static native int systemUpTime();
    static native String deviceId();
    static native String packageName();
    static native String qudao();
    static native String version();
    static native boolean channelPayment(int buyType, int price, String productName);
    static native boolean canWalletPayment();
    static native boolean walletPayment(String orderId, int price, String productName);
    // Installs handlers that record what the entry points deliver; returns them joined by ";".
    static native void recordHostEvents();
    static native String hostEvents();

    private static final List<String> failures = new ArrayList<>();

    private static void expect(Object expected, Object actual, String what) {
        if (expected == null ? actual != null : !expected.equals(actual)) {
            failures.add(what + ": expected <" + expected + "> but got <" + actual + ">");
        }
    }

    private static void full() throws Exception {
        expect(4242, systemUpTime(), "getSystemUpTime");
        expect("jvm-device-0001", deviceId(), "getDeviceId");
        expect("com.ostvik.brenmarch.jvm", packageName(), "getPackage");
        expect("com.ostvik.brenmarch.jvm", qudao(), "channel id");
        expect("0.1.0-jvm", version(), "getVersion");

        // The stand-in's fields are reached by reflection: the broken host has none.
        // Text outside ASCII, outside the BMP and with a NUL crosses both ways intact.
        String odd = "设备-\uD83D\uDE00-\u0000-end";
        Brenmarch.class.getField("deviceId").set(null, odd);
        expect(odd, deviceId(), "device id round trip");

        expect(true, channelPayment(5, 30, "月卡\uD83D\uDC8E"), "channel payment started");
        expect(true, canWalletPayment(), "wallet payment available");
        expect(true, walletPayment("A1B2C3", 6, "钻石"), "wallet payment started");
        expect(List.of("channel 5 30 月卡\uD83D\uDC8E", "wallet A1B2C3 6 钻石"),
                Brenmarch.class.getField("payments").get(null), "payments recorded");
    }

    private static void broken() {
        expect(0, systemUpTime(), "getSystemUpTime with another signature");
        expect("", deviceId(), "missing getDeviceId");
        expect("", packageName(), "getPackage answering null");
        expect("error", version(), "getVersion throwing");
        expect(false, channelPayment(5, 30, "月卡"), "missing channel payment");
        expect(false, canWalletPayment(), "missing wallet payment");
        expect(false, walletPayment("A1B2C3", 6, "钻石"), "missing wallet payment started");
    }

    private static void entryPoints() {
        // Before the game installs its handlers the reports are dropped, not crashed on.
        Brenmarch.nativeBuy(1);
        recordHostEvents();
        Brenmarch.nativeKeyBack(1);
        Brenmarch.nativeKeyBack(0);
        Brenmarch.nativeBuy(7);
        Brenmarch.nativeBuyConfirm("ORDER-1", true);
        Brenmarch.nativeBuyConfirm("订单\uD83D\uDE00", false);
        expect("keyBack 1;keyBack 0;buy 7;buyConfirm ORDER-1 1;buyConfirm 订单\uD83D\uDE00 0", hostEvents(), "entry points");
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary(args[1]);
        if (args[0].equals("full")) {
            full();
        } else {
            broken();
        }
        entryPoints();
        for (String failure : failures) {
            System.err.println("FAILED " + failure);
        }
        if (!failures.isEmpty()) {
            System.exit(1);
        }
        System.out.println("jni bridge (" + args[0] + "): all checks passed");
    }
}
