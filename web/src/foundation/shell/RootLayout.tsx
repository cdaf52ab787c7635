import { QueryClientProvider } from "@tanstack/react-query";
import { Outlet } from "@tanstack/react-router";
import { queryClient } from "../api/queryClient";
import { ClientBuildBanner } from "../desktop/ClientBuildBanner";
import { DesktopUpdateOverlay } from "../desktop/DesktopUpdateOverlay";
import { TitleBarPortal } from "../desktop/TitleBarPortal";
import { PageTitleProvider } from "../navigation/PageTitleProvider";
import { ConfirmProvider } from "../ui/ConfirmProvider";
import { ToastProvider } from "../ui/ToastProvider";

/** The layout of every page: the providers, then the routed page inside them. */
export function RootLayout() {
  return (
    <QueryClientProvider client={queryClient}>
      <ToastProvider>
        <ConfirmProvider>
          <PageTitleProvider>
            <ClientBuildBanner />
            <DesktopUpdateOverlay />
            <TitleBarPortal signedIn={false} />
            <Outlet />
          </PageTitleProvider>
        </ConfirmProvider>
      </ToastProvider>
    </QueryClientProvider>
  );
}
