<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE gml:FeatureCollection [
  <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
  <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
  <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
  <!ENTITY zewn SYSTEM "file:///etc/passwd">
]>
<!-- Entity declarations are never expanded and nothing is fetched. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink">
  <gml:featureMember>
    <egb:EGB_ObrebEwidencyjny gml:id="OB-1">
      <egb:idObrebu>146501_1.0001</egb:idObrebu>
      <egb:nazwaWlasna>&c;&zewn;</egb:nazwaWlasna>
    </egb:EGB_ObrebEwidencyjny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-1">
      <egb:idDzialki>146501_1.0001.1</egb:idDzialki>
      <egb:numerKW>A &amp; B &#x141;&#243;d&#378;</egb:numerKW>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
</gml:FeatureCollection>
