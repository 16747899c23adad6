<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="ground" tilewidth="128" tileheight="128" tilecount="8" columns="4">
 <image source="ground.png" width="512" height="256"/>
</tileset>
