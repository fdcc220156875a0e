PlayTokenBurst { withIcon: false }
