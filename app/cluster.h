// The DX clusters at the roof: connected at the start in OPERATING (a paper
// log typed in and the practice keep to themselves), and followed between
// keys: each spot kept for the band map, the cluster's text kept, each
// cluster's state on the top row; the first login of the contest makes it an
// assisted one, in its log's header and its submission.
#pragma once

#include "app/session.h"

namespace olm {

// The CLUSTER lines of Devices.txt, logging in with the own call.
void ConnectClusters(Session& session);
// What the clusters brought since the last turn; true when anything came, so
// an open band map is drawn again.
bool FollowCluster(Session& session);
// The clusters' state on the top row, again after a window that covered it.
void ShowClusterState(Session& session);

}  // namespace olm
