import { useNavigate, useSearch } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { isDesktopShell } from "../handoff/desktopHandoffBridge";
import { HandoffClaimPage } from "../handoff/HandoffClaimPage";
import { RegistrationPage } from "./RegistrationPage";
import { openBrowserSignup } from "../handoff/signupHandoff";
import { getToken } from "../session/tokenStorage";

type Entry = "form" | "claim" | "leaving";

function entryFor(handoff: string | undefined): Entry {
  const token = getToken();
  if (token !== null) return handoff ? "claim" : "leaving";
  return isDesktopShell() ? "leaving" : "form";
}

/**
 * `/auth/register`: signed in with a hand-off it is the claim page, signed in without one it
 * goes to the dashboard; in the desktop app registration opens in the system browser instead.
 */
export function RegisterEntryPage() {
  const navigate = useNavigate();
  const { handoff } = useSearch({ from: "/auth/register" });
  const [entry] = useState(() => entryFor(handoff));

  useEffect(() => {
    if (entry !== "leaving") return;
    if (getToken() !== null) {
      void navigate({ to: "/dashboard", replace: true });
      return;
    }
    void openBrowserSignup().then(() => navigate({ to: "/auth/login", replace: true }));
  }, [entry, navigate]);

  if (entry === "claim" && handoff) return <HandoffClaimPage handoffId={handoff} />;
  if (entry === "form") return <RegistrationPage handoff={handoff} />;
  return null;
}
