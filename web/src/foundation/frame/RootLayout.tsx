import { QueryClientProvider } from "@tanstack/react-query";
import { Outlet, useRouterState } from "@tanstack/react-router";
import { Fragment, Suspense, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { useTranslation } from "react-i18next";
import { queryClient } from "../api/queryClient";
import { getClientBuildStatus, subscribeClientBuild } from "../api/clientBuildGate";
import { isDesktopShell } from "../desktop/shellDetection";
import { TitleBarPortal } from "../desktop/TitleBarPortal";
import { useMenus } from "../navigation/menuRegistry";
import { PageTitleProvider } from "../navigation/PageTitleContext";
import { resolvePageTitle } from "../navigation/pageTitle";
import { isOnboardingPath, isPublicPath } from "../navigation/publicPaths";
import { getImpersonatedUser, takeImpersonationFailure } from "../session/impersonation";
import { getToken } from "../session/tokenStorage";
import { ConfirmProvider } from "../ui/ConfirmProvider";
import { LoadingOverlay } from "../ui/LoadingOverlay";
import { TranslationFailureNotice } from "../i18n/TranslationFailureNotice";
import { EmptyListHint } from "../table/EmptyListHint";
import { ToastProvider } from "../ui/ToastProvider";
import { AnalyticsConsentBar } from "./footer/AnalyticsConsentBar";
import { RouterProgressBar } from "./RouterProgressBar";
import { ServiceUnreachableBanner } from "./ServiceUnreachableBanner";
import { useSignedInChrome } from "./signedInChrome";
import { DesktopUpdateOverlay } from "../desktop/DesktopUpdateOverlay";
import { lazyNamed } from "../ui/lazyNamed";

// The notices that only some starts need load when they have something to show: a client
// build the service no longer takes, the desktop app's updates, an impersonation, the demo
// company's hint under an empty list.
const ClientBuildBanner = lazyNamed(() => import("../desktop/ClientBuildBanner"), "ClientBuildBanner");
const ImpersonationBanner = lazyNamed(() => import("./user/ImpersonationBanner"), "ImpersonationBanner");
// The reference cache's sync loads with the first signed-in page, not with sign-in.
const ReferenceSync = lazyNamed(() => import("../api/ReferenceSync"), "ReferenceSync");
const DemoCompanyHint = lazyNamed(() => import("./demoCompany"), "DemoCompanyHint");
const demoCompanyHint = (
  <Suspense fallback={null}>
    <DemoCompanyHint />
  </Suspense>
);

/** The layout of every page: providers, banners, the app chrome on signed-in pages, and the page. */
export function RootLayout() {
  const { i18n } = useTranslation();
  // The page shown, not the one being loaded: the frame changes together with the page.
  const path = useRouterState({
    select: (state) => (state.resolvedLocation ?? state.location).pathname,
  });
  const routePaths = useRouterState({
    select: (state) => state.matches.map((match) => match.pathname).join("\n"),
  });
  const signedIn = getToken() !== null;
  const bare = isPublicPath(path) || isOnboardingPath(path);
  const chrome = signedIn && !bare;
  const chromeParts = useSignedInChrome(chrome);
  // An impersonation starts and ends with a reload, so whether its banner shows is known at start.
  const [refusedImpersonation] = useState(takeImpersonationFailure);
  const impersonationNotice = refusedImpersonation !== null || getImpersonatedUser() !== null;
  const clientBuildStatus = useSyncExternalStore(
    subscribeClientBuild,
    getClientBuildStatus,
    getClientBuildStatus,
  );
  // Page titles take their labels from the menus, so their arrival derives them again.
  const menus = useMenus().top;
  const { title, pageTitle, crumbs } = useMemo(
    () => resolvePageTitle(path, routePaths.split("\n")),
    // The labels are translated, so a language change derives them again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [path, routePaths, i18n.language, menus],
  );

  useEffect(() => {
    document.title = title;
  }, [title]);

  return (
    <>
      <RouterProgressBar />
      {signedIn && (
        <Suspense fallback={null}>
          <ReferenceSync />
        </Suspense>
      )}
      <QueryClientProvider client={queryClient}>
        <ToastProvider>
          <ConfirmProvider>
            <PageTitleProvider>
              <TranslationFailureNotice />
              <ServiceUnreachableBanner />
              <LoadingOverlay />
              {impersonationNotice && (
                <Suspense fallback={null}>
                  <ImpersonationBanner refusedUser={refusedImpersonation} />
                </Suspense>
              )}
              <AnalyticsConsentBar />
              {clientBuildStatus !== "ok" && (
                <Suspense fallback={null}>
                  <ClientBuildBanner />
                </Suspense>
              )}
              {/* Loaded with the page, not on demand: an update answer that came before it
                  had loaded would find no one to show it. */}
              {isDesktopShell() && <DesktopUpdateOverlay />}
              <TitleBarPortal signedIn={chrome} />
              {chromeParts && <chromeParts.ChromeTop />}
              <main className="app-main">
                {chromeParts && <chromeParts.GlobalPageHeader pageTitle={pageTitle} crumbs={crumbs} />}
                {/* A real language change remounts the page in the new language; nothing else does. */}
                <Fragment key={i18n.language}>
                  <EmptyListHint.Provider value={demoCompanyHint}>
                    <Outlet />
                  </EmptyListHint.Provider>
                </Fragment>
              </main>
              {chromeParts && <chromeParts.AppFooter />}
            </PageTitleProvider>
          </ConfirmProvider>
        </ToastProvider>
      </QueryClientProvider>
    </>
  );
}
