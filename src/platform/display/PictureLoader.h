#pragma once

#include "platform/display/InteractiveObject.h"

namespace brelvan {

class HttpCall;
class Picture;
struct HttpReply;

/// Loads one picture at a time from a web address and shows it, one unit to a pixel until it is scaled. Scaling is
/// always smooth.
class PictureLoader : public InteractiveObject {
public:
    PictureLoader();
    ~PictureLoader() override;

    /// Unloads first. Ends in `completeSignal` or `errorSignal`, never from inside this call.
    void load(const std::string& url);
    /// Drops the picture and silently abandons a load under way.
    void unload();

    Signal<>& completeSignal() { return _completeSignal; }
    /// A description of the failure.
    Signal<std::string>& errorSignal() { return _errorSignal; }

    Rect localBounds() const override;

protected:
    void paint(Painter& painter) const override;

private:
    void finish(const HttpReply& reply);

    std::unique_ptr<HttpCall> _call;
    std::shared_ptr<const Picture> _picture;
    Signal<> _completeSignal;
    Signal<std::string> _errorSignal;
};

} // namespace brelvan
