#pragma once

#include "app/support/AppFixture.h"
#include "platform/controls/DataGrid.h"

#include <gmock/gmock.h>

namespace brelvan {

/// The client on its first visit to the lobby, with the requests of its entry not yet taken.
class LobbyFixture : public testing::Test {
protected:
    struct Table {
        int id;
        std::string players = "3";
        std::string seats = "9";
        std::string name = "Room";
    };

    static inline const std::string LIST = "screen.tableListPanel.";
    /// Long enough for a drawer to slide, and for the next tap not to be a double tap.
    static constexpr Milliseconds PAUSE = 1000;

    LobbyFixture() { app.openLobby(); }

    static DataGrid& grid() { return AppFixture::find<DataGrid>(LIST + "tablesGrid"); }

    /// Answers with these tables, and discards the requests so far.
    void listTables(const std::vector<Table>& tables) {
        std::string batch = "4||";
        for (const Table& table : tables) {
            batch += std::to_string(table.id) + "||" + table.name + "||" + table.players + "||" + table.seats +
                     "||50||100||2000||20000||H||";
        }
        app.receive("3||");
        app.receive(batch);
        app.takeRequests();
    }

    void tapRow(int index) { app.tap(grid().localToGlobal({100, (index + 0.5) * grid().rowHeight()})); }

    void leaveAndReturn() {
        app.tap("screen.menuButton");
        app.openLobby();
    }

    AppFixture app;
};

} // namespace brelvan
