/*
 * Makes a fresh key pair, builds an X.509 certificate around it with OpenSSL, signs it with that
 * same key and writes both out as PEM. The objects allocated on the way are held by `own`, so they
 * are freed even when a failing step makes `require` throw.
 */
#include "sandbox/shell/Certificate.h"

#include <memory>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace brelvan::sandbox {

namespace {

constexpr long DAY_IN_SECONDS = 24 * 60 * 60;
constexpr long DAYS_VALID = 30;

void require(bool hasWorked) {
    if (!hasWorked)
        throw std::runtime_error("cannot make a certificate");
}

// The result type is left open because `BIO_free` returns an int and the other release functions
// nothing.
template <class Object, class Result>
auto own(Object* object, Result (*release)(Object*)) {
    require(object != nullptr);
    return std::unique_ptr<Object, decltype(release)>(object, release);
}

template <class Write>
std::string pemText(Write write) {
    const auto memory = own(BIO_new(BIO_s_mem()), BIO_free);
    require(write(memory.get()));
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO, so the returned string copies them before it is freed.
    return {bytes, static_cast<std::size_t>(size)};
}

} // namespace

Certificate Certificate::makeFor(const std::string& address) {
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = own(X509_new(), X509_free);
    const auto host = own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
                          X509_EXTENSION_free);
    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Brelvan Poker sandbox");

    require(X509_set_version(x509, X509_VERSION_3));
    require(ASN1_INTEGER_set(X509_get_serialNumber(x509), 1));
    // A day in the past, so that a client whose clock runs behind accepts it at once.
    require(X509_gmtime_adj(X509_getm_notBefore(x509), -DAY_IN_SECONDS));
    require(X509_gmtime_adj(X509_getm_notAfter(x509), DAYS_VALID * DAY_IN_SECONDS));
    require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0));
    // Issuer equals subject in a self-signed certificate, so the name has to be complete by now.
    require(X509_set_issuer_name(x509, name));
    require(X509_set_pubkey(x509, key.get()));
    require(X509_add_ext(x509, host.get(), -1));
    // Last, since the signature covers all that was set above.
    require(X509_sign(x509, key.get(), EVP_sha256()));

    return {pemText([&](BIO* out) { return PEM_write_bio_X509(out, x509); }), pemText([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

} // namespace brelvan::sandbox
