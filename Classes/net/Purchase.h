// Starting a purchase and taking the host's payment results. The store-channel packages of the
// build pay through the channel and are granted when the host reports success; every other
// package makes a wallet order, kept in `payorder` until the wallet server confirms it
// (HttpHandler::queryOrder, queryOrderCallback) or the host reports it cancelled.
#pragma once

#include <string>

// Asks the host to take the payment of gem product `buyType`. An unknown product shows
// "系统异常。"; a host without the payment method does nothing (no order is stored).
void buy(int buyType);
// A new wallet order id: 11 random characters for the build's short-order package, otherwise
// the MD5 (32 uppercase digits) of "brenmarch" + channel + device id + 16 random characters.
std::string getCPOrder();
// Whether `package` is one of the build's store-channel packages.
bool isChannelPackage(const std::string& package);

// The host: a store-channel payment of `buyType` succeeded (ignored for wallet packages).
void nativeBuy(int buyType);
// The host: the wallet payment of `orderId` finished; paid orders are confirmed with the
// wallet server, abandoned ones are forgotten.
void nativeBuyConfirm(const std::string& orderId, bool ok);

// Installs the grant of paid orders (HttpHandler::grantPurchase).
void installPurchaseFlow();
