// Entry module. Importing the brand, session and translation modules first resolves the
// active brand, installs the token refresh watchers and the session that service requests
// read, and sets up the translation library before anything else runs.
import "../brands/brand";
import "../foundation/session/startTokenRefresh";
import "../foundation/session/installSession";
import "../foundation/i18n/i18n";
import "../styles/start.css";

import { RouterProvider } from "@tanstack/react-router";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { isTitleBarMode } from "../foundation/desktop/shellDetection";
import { prepareTitleBarMount } from "../foundation/desktop/titleBarMount";
import { startInLanguage, startLanguage } from "../foundation/i18n/language";
import { trackPageViews, currentRouteId } from "../foundation/navigation/pageViews";
import { createAppRouter, loadPageStartsWhenIdle, loadRestOfRoutes } from "./appRouter";
import { startUserChecks } from "./rootGuard";
import { applyTillManifest } from "../pos/till/till";
import { initImpersonation } from "../foundation/session/impersonation";
import { startAnalytics, trackPageView } from "../foundation/frame/analytics";
import { watchInstallPrompt } from "../foundation/frame/installPrompt";
import { installMenuLoader } from "../foundation/navigation/menuRegistry";
import { loadAppMenus } from "./menus/loadAppMenus";
import { blurNumberInputsOnWheel } from "../foundation/ui/blurNumberInputsOnWheel";
import { loadCurrencyFacesWhenIdle } from "../foundation/format/textFaces";
import { loadListCodeWhenIdle } from "./listCode";
import { getToken } from "../foundation/session/tokenStorage";

async function boot(): Promise<void> {
  installMenuLoader(loadAppMenus);
  blurNumberInputsOnWheel();
  applyTillManifest();
  watchInstallPrompt();
  void startInLanguage(startLanguage());

  const router = createAppRouter();
  loadRestOfRoutes(router);
  trackPageViews(router, trackPageView);
  if (startAnalytics()) {
    trackPageView(currentRouteId(router));
  }

  try {
    await initImpersonation();
  } catch {
    // A failed check leaves the session as it is; the page renders either way.
  }
  // The user, once the impersonation is settled, is read while the first render gets ready.
  startUserChecks(window.location.pathname, window.location.search);
  if (isTitleBarMode()) {
    prepareTitleBarMount();
  }
  const container = document.getElementById("root");
  if (!container) throw new Error('The host page has no element with id "root".');
  createRoot(container).render(
    <StrictMode>
      <RouterProvider router={router} />
    </StrictMode>,
  );
  // After the first signed-in page is drawn: not beside its own requests, nor on the sign-in
  // pages, which fetch only what their forms need.
  const drawn = router.subscribe("onResolved", () => {
    if (getToken() === null) return;
    drawn();
    loadCurrencyFacesWhenIdle();
    loadListCodeWhenIdle();
    loadPageStartsWhenIdle(router);
  });
}

void boot();
