// A real web server on a free port of this machine, for as long as the object lives.
#pragma once

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <filesystem>
#include <thread>

/// A new self-signed certificate for 127.0.0.1.
struct Certificate {
    // Fills in the fields first and signs last, because the signature covers everything set before
    // it. Using the subject's name as the issuer's too is what makes the certificate self-signed,
    // so a client trusts it only when given this very certificate.
    Certificate() {
        X509_set_version(x509.get(), X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"),
                                   -1, -1, 0);
        X509_set_issuer_name(x509.get(), name);
        // A client that connects to an IP address looks for it among the alternative names, so the
        // common name "test" alone would not match 127.0.0.1.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        // Adding stores a copy at the end of the list (-1), so the original still has to be freed
        // here.
        X509_add_ext(x509.get(), address, -1);
        X509_EXTENSION_free(address);
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }
    void Save(const std::filesystem::path& file) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(out.get(), x509.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

class LoopbackServer {
public:
    /// As a status: the request is accepted, and gets no answer while the server lives.
    static constexpr int kNeverAnswers = 0;

    /// Answers a GET of `path`, over TLS when given a certificate.
    LoopbackServer(const std::string& path, int status, const std::string& body,
                   const Certificate* tls = nullptr)
        : server(tls ? std::make_unique<httplib::SSLServer>(tls->x509.get(), tls->key.get())
                     : std::make_unique<httplib::Server>()) {
        // Keeps HTTP clients that honour this variable from sending the request to a proxy named
        // in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        server->Get(path, [this, status, body](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            ++requests;
            changed.notify_all();
            // The request is already counted here. Waiting gives up the mutex, so Requests() and
            // the destructor can still take it.
            if (status == kNeverAnswers) return changed.wait(lock, [this] { return closing; });
            response.status = status;
            response.set_content(body, "application/json");
        });
        url = (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") +
              std::to_string(server->bind_to_any_port("127.0.0.1")) + path;
        // The port is bound and the URL complete before the thread starts. Waiting until the
        // server runs means that stop() cannot come too early.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    // Wakes the handlers that never answer before stopping, since join() would otherwise wait for
    // them for good.
    ~LoopbackServer() {
        {
            const std::scoped_lock lock(mutex);
            closing = true;
            changed.notify_all();
        }
        server->stop();
        thread.join();
    }

    const std::string& Url() const { return url; }
    int Requests() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

private:
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    int requests = 0;
    bool closing = false;
};
