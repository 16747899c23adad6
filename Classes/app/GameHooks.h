// Connects the lower layers' announcements to the layers above them: the save layer's gem
// changes to the server report, its bundle grants to the tips and an unlock of everything to
// the city; the network layer's device facts and payments to the host bridge and its notices
// and card grants to the screens; the scenes and city redraws that lower screens ask for
// (ui/ShellHooks); the battle's red-envelope window; the host's payment results to the purchase
// flow. Called once at launch (and by tests that run rules without a launch).
#pragma once

void installGameHooks();
