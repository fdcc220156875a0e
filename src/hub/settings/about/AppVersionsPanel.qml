import "." as Bundle

// The versions panel for when no robot is connected.
Bundle.SettingsVersionsPanel { showsRobot: false }
