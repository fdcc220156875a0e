import Tumbo.Hub

// Stands for the older flow's play introduction, which is never shown. While it is counted, the tutorial is not over.
OnboardingBaseStage {}
