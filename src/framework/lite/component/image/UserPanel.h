#pragma once

#include "framework/lite/component/button/CheckBox.h"
#include "framework/lite/component/image/UserImage.h"

#include <map>

namespace brelvan {

/// Shows a data object on a card: its members "userName", "data1" and "data2" as texts, and "userImageURL" as a picture
/// whose size depends on where the card lies. Any child may be missing.
class UserPanel : public SimpleComponent {
public:
    /// Child paths, read at binding.
    std::string userImageName = "userImage";
    std::string checkBoxName = "checkBox";
    std::string actionButtonName = "actionButton";
    std::string backgroundButtonName = "backgroundButton";
    std::string userNameTextName = "userNameText";
    std::string data1TextName = "data1Text";
    std::string data2TextName = "data2Text";

    /// Read at binding.
    bool isBackgroundButtonAsAction = true;
    /// Whether the view is hidden while there is no data object.
    bool isHideOnNull = true;
    /// Whether new data clears `isChoosen`.
    bool isResetChoosen = true;
    /// For each of the four keys, the member to read first; when that is empty, the key's own is read.
    std::map<std::string, std::string, std::less<>> propertyAliasLookup;

    /// A data object of just a name and a picture.
    static Value userData(const std::string& userName, const std::string& userImageURL);

    const Value& dataVO() const { return _dataVO; }
    /// Takes a shared pointer to any Object, a `Value::record`, or null. It may come before binding.
    void setUp(Value dataVO);

    bool isChoosen() const { return _checkBox.checked(); }
    void setIsChoosen(bool isChoosen) { _checkBox.setChecked(isChoosen); }

    /// A tap on the action or the background button, after it has flipped `isChoosen`. It carries the data object.
    Signal<Value>& actionSignal() { return _actionSignal; }

protected:
    void assignView() override;
    void unassignView() override;

    /// Runs on every `setUp`, bound or not, and inside `assignView`. An override calls the base first.
    virtual void applyData();

    Button actionButton;
    Button backgroundButton;

private:
    struct BoundText {
        std::string_view key;
        std::shared_ptr<TextField> field;
    };

    void bindText(std::string_view key, const std::string& path);
    std::string valueOf(std::string_view key) const;
    void choosePictureSize();
    void actionButton_clickSignalHandler();

    Value _dataVO = nullptr;
    UserImage _userImage;
    CheckBox _checkBox;
    std::vector<BoundText> _texts;
    Signal<Value> _actionSignal;
};

} // namespace brelvan
