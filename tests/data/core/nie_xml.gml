<?xml version="1.0"?>
<gml:FeatureCollection>
  <niedomkniety>
