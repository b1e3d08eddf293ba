#pragma once
// The player program: starts, presents one project or published
// application, and ends.

class QApplication;

// Runs the player's whole start-up; returns the process exit code.
int ExecutarPlayer(QApplication& app);
