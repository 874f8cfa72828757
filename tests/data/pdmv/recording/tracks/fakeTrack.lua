-- A track script of the recording fake: counts how often it is loaded.
TrackLoads = (TrackLoads or 0) + 1
return {kind = "fake", loads = TrackLoads}
