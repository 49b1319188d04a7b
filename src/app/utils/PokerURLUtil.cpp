/*
 * Builds addresses by joining the configured sites with fixed paths; the three report addresses
 * differ only in the number of their reason.
 */
#include "app/utils/PokerURLUtil.h"

#include "platform/core/Strings.h"
#include "platform/device/Configuration.h"
#include "platform/device/Device.h"

namespace brelvan {

namespace {

constexpr char SEND_TICKET_PATH[] = "/brelvanhd/send_ticket.php";

// The numbers go into the address as they are, so changing one changes the reason that the page
// receives.
enum class ReportKind { ChipSelling = 0, Cheating = 1, Other = 2 };

std::string reportURL(std::string_view userId, ReportKind kind) {
    // Encoding keeps a character such as & in the id from starting another parameter. Reporting
    // user 42 for cheating ends in "?repuser=42&report=1".
    return device().configuration.reportSite + SEND_TICKET_PATH + "?repuser=" + percentEncoded(userId) +
           "&report=" + std::to_string(static_cast<int>(kind));
}

} // namespace

std::string PokerURLUtil::getFullGiftURL(std::string_view currentGiftCategoryName, std::string_view giftUrl) {
    return device().configuration.webPlain + "/resources/gifts/" + std::string(currentGiftCategoryName) + "/" +
           std::string(giftUrl);
}

std::string PokerURLUtil::getProfileChipsellingButtonURL(std::string_view userId) {
    return reportURL(userId, ReportKind::ChipSelling);
}

std::string PokerURLUtil::getProfileCheatingButtonURL(std::string_view userId) {
    return reportURL(userId, ReportKind::Cheating);
}

std::string PokerURLUtil::getProfileOtherButtonURL(std::string_view userId) {
    return reportURL(userId, ReportKind::Other);
}

} // namespace brelvan
