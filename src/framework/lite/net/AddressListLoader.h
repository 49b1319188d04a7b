#pragma once

#include "framework/lite/utils/Object.h"

#include <memory>

namespace brelvan {

/// The base of loaders that fetch from one address, or from a list of addresses tried in order until one answers.
class AddressListLoader : public Object {
public:
    AddressListLoader() = default;
    AddressListLoader(const AddressListLoader&) = delete;
    AddressListLoader& operator=(const AddressListLoader&) = delete;

    /// Whether every try gets a query parameter of its own.
    bool isPreventCaching = false;
    std::string url;
    std::optional<std::vector<std::string>> urlList;

    bool isLoading() const { return _state == State::Loading; }
    /// The last load has ended, by success or by the failure of its last address.
    bool isReady() const { return _state == State::Ended; }

    std::string toString() const override;

protected:
    enum class Source { Url, UrlList, Elsewhere };

    /// Starts on `url` or on the first entry of `urlList`; a load from elsewhere is one try that opens no address.
    void beginLoad(Source source);
    /// Back to idle, without any announcement.
    void forgetLoad();
    /// How `open` ends.
    void completeTry();
    void failTry(const std::string& description);

    bool isListMode() const { return _urlIndex.has_value(); }
    /// The address of the current try, formed anew; empty when there is none.
    std::string requestURL() const;

    /// Tells, after a signal, whether a listener has freed the loader.
    std::weak_ptr<const void> lifetime() const { return _life; }

    /// How `toString` prints `url`.
    virtual std::string urlText() const { return url; }
    virtual std::string withCacheParameter(const std::string& address) const = 0;
    /// Starts one try. It may fail it at once.
    virtual void open(const std::string& address) = 0;
    virtual void reportFailure(const std::string& description, bool hasAnotherTry) = 0;
    /// The load has ended. It runs last, so a listener may start the next load.
    virtual void announceEnd(bool isSuccess) = 0;

private:
    enum class State { Idle, Loading, Ended };

    State _state = State::Idle;
    std::optional<std::size_t> _urlIndex;
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

} // namespace brelvan
