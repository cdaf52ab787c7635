import { Suspense } from "react";
import { createPortal } from "react-dom";
import { titleBarMode } from "./shellDetection";
import { TITLE_BAR_ID } from "./titleBarMount";
import { lazyNamed } from "../ui/lazyNamed";

// Only the desktop app draws the title bar, so a browser never loads its code.
const DesktopTitleBar = lazyNamed(() => import("./DesktopTitleBar"), "DesktopTitleBar");
// A signed-in user's title bar adds the application menus and display tools of the app shell.
const SignedInTitleBar = lazyNamed(() => import("../frame/titleBar/SignedInTitleBar"), "SignedInTitleBar");

export type TitleBarPortalProps = {
  /** True when a user is signed in and the page shows the application chrome. */
  signedIn: boolean;
};

/** Renders the title bar into its element at the top of the body; nothing outside title-bar mode. */
export function TitleBarPortal({ signedIn }: TitleBarPortalProps) {
  if (!titleBarMode) return null;
  const mount = document.getElementById(TITLE_BAR_ID);
  if (!mount) return null;
  return createPortal(
    <Suspense fallback={null}>
      {signedIn ? <SignedInTitleBar /> : <DesktopTitleBar appMenus={null} />}
    </Suspense>,
    mount,
  );
}
