import { ErrorComponent, useRouter, type ErrorComponentProps } from "@tanstack/react-router";
import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import { subscribeServiceReach, isServiceUnreachable, useServiceUnreachable } from "../api/serviceReach";
import { CurrentUserUnavailableError } from "../session/currentUser";
import { Button } from "../ui/Button";

/** The root's error view: the user-unavailable page for an unreadable user, the router's own view otherwise. */
export function RootErrorPage(props: ErrorComponentProps) {
  if (props.error instanceof CurrentUserUnavailableError) return <UserUnavailablePage />;
  return <ErrorComponent error={props.error} />;
}

/** Shown instead of any page while the signed-in user cannot be read; retries by hand or once the service answers. */
export function UserUnavailablePage() {
  const { t } = useTranslation();
  const router = useRouter();
  const unreachable = useServiceUnreachable();

  useEffect(
    () =>
      subscribeServiceReach(() => {
        if (!isServiceUnreachable()) void router.invalidate();
      }),
    [router],
  );

  return (
    <main className="app-main d-flex flex-column align-items-center justify-content-center text-center gap-3 py-5">
      <h1 className="h4">
        {unreachable
          ? t("label.service_unreachable_title", { defaultValue: "Cannot reach the service" })
          : t("label.user_unavailable_title", { defaultValue: "Your account could not be loaded" })}
      </h1>
      <p className="text-body-secondary mb-0">
        {t("label.user_unavailable_body", {
          defaultValue: "Check your connection. The page opens as soon as the service answers.",
        })}
      </p>
      <Button variant="primary" onClick={() => void router.invalidate()}>
        {t("label.try_again", { defaultValue: "Try again" })}
      </Button>
    </main>
  );
}
