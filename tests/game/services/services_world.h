#pragma once
// A game runtime whose advert, analytics and notification services are the fakes, with the
// services' own settings file and scenes in front of the content path.
#include "game/services/fake_services.h"
#include "platform/sdk/service_settings.h"
#include "support/game_fixture.h"
#include <string>

namespace qv::test {

class ServicesWorld {
public:
    explicit ServicesWorld(const std::string& name) : f(name) {
        plugIn();
        // As the notification backend does when it is built: the app's channels, from the settings.
        for (const NotificationChannel& c : readServiceSettings(f.world().content()).channels)
            notifications.registerChannel(c);
    }

    /// The start scene: the three service components, the progress store and the dialogs they pay through.
    bool start() { return f.scene("ServicesStart"); }

    /// A restart of the program: a new runtime on the same data folder, the same fake services.
    void restart() {
        f.restart();
        plugIn();
    }

    FakeAdsSdk ads;
    FakeAnalytics analytics;
    FakeNotifications notifications;
    GameFixture f;

private:
    void plugIn() {
        f.world().content().prependFolder(std::string(QV_TEST_DATA) + "/services/world");
        f.world().provide<AdsSdk>(&ads);
        f.world().provide<AnalyticsClient>(&analytics);
        f.world().provide<NotificationService>(&notifications);
    }
};

} // namespace qv::test
