<?xml version="1.0" encoding="UTF-8"?>
<!-- A precinct, a parcel with its registration unit and a parcel without one. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" gml:id="kolekcja">
  <gml:featureMember>
    <egb:EGB_ObrebEwidencyjny gml:id="OB-1">
      <egb:idObrebu>146502_8.0005</egb:idObrebu>
      <egb:nazwaWlasna>Bałuty</egb:nazwaWlasna>
    </egb:EGB_ObrebEwidencyjny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-1">
      <egb:idDzialki>146502_8.0005.123/4</egb:idDzialki>
      <egb:JRG2 xlink:href="urn:pzgik:id:JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-2">
      <egb:idDzialki>146502_8.0005.124</egb:idDzialki>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
</gml:FeatureCollection>
