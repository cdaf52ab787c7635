import "./panels.css";

export { ContentTab, PageTab, TemplatesTab, ThemesTab } from "./LeftTabs";
export { RightPanel } from "./RightPanel";
export { ShowingPicker } from "./perType/ShowingPicker";
export { ExceptionChip } from "./perType/ExceptionChip";
export { DesignImageUpload } from "./catalogue/DesignImageUpload";
export { clampImageSize } from "./catalogue/blockTiles";
