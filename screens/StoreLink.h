#pragma once

#include <string>

// The longest package name the store link accepts.
constexpr std::size_t kMaxApplicationIdLength = 255;

// True for a well-formed application id: two or more dot-separated segments, each an ASCII
// letter followed by ASCII letters, digits or underscores, kMaxApplicationIdLength bytes at most
// (^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+$). Nothing else can reach a store URL.
bool isApplicationId(const std::string& package);

// "market://details?id=" + package when the package is an application id, else empty.
std::string storeUrlFor(const std::string& package);
