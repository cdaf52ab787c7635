import { createPortal } from "react-dom";
import { DesktopTitleBar } from "./DesktopTitleBar";
import { titleBarMode } from "./shellDetection";
import { TITLE_BAR_ID } from "./titleBarMount";
import "./titleBar.css";

export type TitleBarPortalProps = {
  /** True when a user is signed in and the page shows the application chrome. */
  signedIn: boolean;
};

/** Renders the title bar into its element at the top of the body; nothing outside title-bar mode. */
export function TitleBarPortal({ signedIn }: TitleBarPortalProps) {
  if (!titleBarMode) return null;
  const mount = document.getElementById(TITLE_BAR_ID);
  if (!mount) return null;
  return createPortal(<DesktopTitleBar appMenus={signedIn ? [] : null} />, mount);
}
