import Tumbo.Platform

SceneObject { width: 30 }
