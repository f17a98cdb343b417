#pragma once
// Actions of the host application for the menu's buttons to be bound to: a page of more games
// and the privacy notice.

#include "engine/core/Component.h"

namespace game {

class HostBridge;

class HostActions final : public engine::Component {
public:
    // The calls go through `host`.
    explicit HostActions(HostBridge& host) : host_(host) {}

    void OpenMoreGames();
    void OpenPrivacyNotice();

private:
    HostBridge& host_;
};

}  // namespace game
