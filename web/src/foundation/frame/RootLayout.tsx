import "./appShell.css";
import { QueryClientProvider } from "@tanstack/react-query";
import { Outlet, useRouterState } from "@tanstack/react-router";
import { Fragment, lazy, Suspense, useEffect, useMemo } from "react";
import { useTranslation } from "react-i18next";
import { queryClient } from "../api/queryClient";
import { useReferenceSync } from "../api/useReferenceSync";
import { ClientBuildBanner } from "../desktop/ClientBuildBanner";
import { DesktopUpdateOverlay } from "../desktop/DesktopUpdateOverlay";
import { TitleBarPortal } from "../desktop/TitleBarPortal";
import { GlobalPageHeader } from "../navigation/GlobalPageHeader";
import { PageTitleProvider } from "../navigation/PageTitleContext";
import { resolvePageTitle } from "../navigation/pageTitle";
import { isOnboardingPath, isPublicPath } from "../navigation/publicPaths";
import { ImpersonationBanner } from "./user/ImpersonationBanner";
import { getToken } from "../session/tokenStorage";
import { ConfirmProvider } from "../ui/ConfirmProvider";
import { LoadingOverlay } from "../ui/LoadingOverlay";
import { TranslationFailureNotice } from "../i18n/TranslationFailureNotice";
import { EmptyListHint } from "../table/EmptyListHint";
import { ToastProvider } from "../ui/ToastProvider";
import { DemoCompanyHint } from "./demoCompany";
import { AnalyticsConsentBar } from "./footer/AnalyticsConsentBar";
import { RouterProgressBar } from "./RouterProgressBar";
import { ServiceUnreachableBanner } from "./ServiceUnreachableBanner";

// The chrome of signed-in pages loads on demand, so public pages such as sign-in stay light.
const ChromeTop = lazy(() => import("./ChromeTop").then((module) => ({ default: module.ChromeTop })));
const AppFooter = lazy(() => import("./footer/AppFooter").then((module) => ({ default: module.AppFooter })));

/** The layout of every page: providers, banners, the app chrome on signed-in pages, and the page. */
export function RootLayout() {
  const { i18n } = useTranslation();
  const path = useRouterState({ select: (state) => state.location.pathname });
  const routePaths = useRouterState({
    select: (state) => state.matches.map((match) => match.pathname).join("\n"),
  });
  const signedIn = getToken() !== null;
  const bare = isPublicPath(path) || isOnboardingPath(path);
  const chrome = signedIn && !bare;
  const { title, pageTitle, crumbs } = useMemo(
    () => resolvePageTitle(path, routePaths.split("\n")),
    // The labels are translated, so a language change derives them again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [path, routePaths, i18n.language],
  );

  useEffect(() => {
    document.title = title;
  }, [title]);

  useReferenceSync(signedIn);

  return (
    <>
      <RouterProgressBar />
      <QueryClientProvider client={queryClient}>
        <ToastProvider>
          <ConfirmProvider>
            <PageTitleProvider>
              <TranslationFailureNotice />
              <ServiceUnreachableBanner />
              <LoadingOverlay />
              <ImpersonationBanner />
              <AnalyticsConsentBar />
              <ClientBuildBanner />
              <DesktopUpdateOverlay />
              <TitleBarPortal signedIn={chrome} />
              {chrome && (
                <Suspense fallback={null}>
                  <ChromeTop />
                </Suspense>
              )}
              <main className="app-main">
                {chrome && <GlobalPageHeader pageTitle={pageTitle} crumbs={crumbs} />}
                {/* A real language change remounts the page in the new language; nothing else does. */}
                <Fragment key={i18n.language}>
                  <EmptyListHint.Provider value={<DemoCompanyHint />}>
                    <Outlet />
                  </EmptyListHint.Provider>
                </Fragment>
              </main>
              {chrome && (
                <Suspense fallback={null}>
                  <AppFooter />
                </Suspense>
              )}
            </PageTitleProvider>
          </ConfirmProvider>
        </ToastProvider>
      </QueryClientProvider>
    </>
  );
}
