import { lazy, Suspense } from "react";
import { createPortal } from "react-dom";
import { titleBarMode } from "./shellDetection";
import { TITLE_BAR_ID } from "./titleBarMount";

// Only the desktop app draws the title bar, so a browser never loads its code.
const DesktopTitleBar = lazy(() =>
  import("./DesktopTitleBar").then((module) => ({ default: module.DesktopTitleBar })),
);
// A signed-in user's title bar adds the application menus and display tools of the app shell.
const SignedInTitleBar = lazy(() =>
  import("../frame/titleBar/SignedInTitleBar").then((module) => ({ default: module.SignedInTitleBar })),
);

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
