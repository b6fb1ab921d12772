<?xml version="1.0" encoding="UTF-8"?>
<!-- Identifiers compared in their normalised form: "urn:pzgik:id:" removed, "_" and ":" as "-",
     cut 40 characters after the "E" of "EGiB" (at 40 characters without "EGiB"). -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink">
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="AB_12_34">
      <egb:pierwszeImie>Pierwsza</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <!-- the same 40 first characters as the next one: this one is found -->
    <egb:EGB_OsobaFizyczna gml:id="0123456789012345678901234567890123456789-A-wersja-2020">
      <egb:pierwszeImie>Czterdziesci-A</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="0123456789012345678901234567890123456789-B-wersja-2021">
      <egb:pierwszeImie>Czterdziesci-B</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <!-- "EGiB" at position 10: compared on 50 characters -->
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.EGiB_0123456789012345678901234567890123456789_2015-01-01">
      <egb:pierwszeImie>Egib</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna>
      <egb:pierwszeImie>BezId</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="AB-12-34">
      <egb:nazwaPelna>Instytucja o tym samym id</egb:nazwaPelna>
    </egb:EGB_Instytucja>
  </gml:featureMember>
</gml:FeatureCollection>
