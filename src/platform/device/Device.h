#pragma once

namespace brelvan {

class AdService;
class Audio;
class Clock;
class GraphSession;
class HostBridge;
class InAppBilling;
class Network;
class PictureDecoder;
class ProductStore;
class RandomSource;
class SocialLogin;
class Storage;
class System;
class TextShaper;
struct Configuration;

/// Everything the program takes from the machine it runs on. The entry file hands in real services, tests fake ones.
struct Device {
    const Configuration& configuration;
    Clock& clock;
    RandomSource& random;
    TextShaper& textShaper;
    PictureDecoder& pictureDecoder;
    Network& network;
    Audio& audio;
    Storage& storage;
    System& system;
    HostBridge& hostBridge;
    SocialLogin& socialLogin;
    GraphSession& graphSession;
    ProductStore& productStore;
    InAppBilling& inAppBilling;
    AdService& adService;
};

/// The device of the current runtime.
const Device& device();

} // namespace brelvan
