import { memo, useEffect, useState, type ComponentType } from "react";
import type { GlobalPageHeaderProps } from "../navigation/GlobalPageHeader";
import { loadMenus } from "../navigation/menuRegistry";

/** The parts signed-in pages show around the page; loaded on demand, so public pages stay light. */
export type SignedInChrome = {
  ChromeTop: ComponentType;
  GlobalPageHeader: ComponentType<GlobalPageHeaderProps>;
  AppFooter: ComponentType;
};

let loaded: SignedInChrome | null = null;
let loading: Promise<SignedInChrome> | null = null;

/**
 * Loads the signed-in chrome and its menus once (a failed menu load leaves the menus empty
 * until the next try). The root guard waits for it before a signed-in page, so
 * that the top bar, the page header and the page appear together in one step.
 */
export function loadSignedInChrome(): Promise<SignedInChrome> {
  loading ??= Promise.all([
    import("./ChromeTop"),
    import("../navigation/GlobalPageHeader"),
    import("./footer/AppFooter"),
    loadMenus().catch(() => undefined),
  ]).then(
    ([top, header, footer]) => {
      loaded = {
        ChromeTop: top.ChromeTop,
        GlobalPageHeader: header.GlobalPageHeader,
        // The footer takes no props: a page switch leaves it as it is.
        AppFooter: memo(footer.AppFooter),
      };
      return loaded;
    },
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}

/** The signed-in chrome when `wanted`: at once when it is loaded, else once it arrives. */
export function useSignedInChrome(wanted: boolean): SignedInChrome | null {
  const [chrome, setChrome] = useState<SignedInChrome | null>(loaded);
  useEffect(() => {
    if (!wanted || chrome !== null) return;
    let live = true;
    loadSignedInChrome().then(
      (parts) => {
        if (live) setChrome(parts);
      },
      () => {},
    );
    return () => {
      live = false;
    };
  }, [wanted, chrome]);
  return wanted ? (chrome ?? loaded) : null;
}
