// The four configuration records that the operator can replace.
#pragma once

class GameConfig;
class RemoteConfigClient;

/// Replaces, whole, each record for which the client has a sound value; the others stay as they are.
void ApplyRemoteRecords(const RemoteConfigClient& client, GameConfig& config);
