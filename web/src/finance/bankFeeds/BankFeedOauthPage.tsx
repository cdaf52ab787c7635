import { Link, useNavigate } from "@tanstack/react-router";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { pendingLinkKey, readPendingLink } from "../model/pendingLink";
import { useBankLink } from "./useBankLink";

type Outcome = { state: "working" } | { state: "missing" } | { state: "failed"; message: string };

/** Where a bank's own log-in website sends the user back to finish the connection started here. */
export function BankFeedOauthPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { finish } = useBankLink();
  const started = useRef(false);
  // Read once when the page opens: the link is finished at most once per visit.
  const [pending] = useState(() => readPendingLink(window.sessionStorage.getItem(pendingLinkKey)));
  const [outcome, setOutcome] = useState<Outcome>(
    pending === null ? { state: "missing" } : { state: "working" },
  );

  useEffect(() => {
    if (pending === null || started.current) return;
    started.current = true;
    finish(pending, window.location.href).then(
      () => void navigate({ to: "/finance/bank-feeds", replace: true }),
      (error: Error) => {
        window.sessionStorage.removeItem(pendingLinkKey);
        setOutcome({ state: "failed", message: error.message });
      },
    );
  }, [pending, finish, navigate]);

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.bank_feeds", "Bank feeds")} />
      {outcome.state === "working" ? (
        <p role="status">
          <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />
          {t("label.finishing_bank_connection", "Finishing the connection with your bank…")}
        </p>
      ) : (
        <div className="alert alert-danger" role="alert">
          <p className="mb-2">
            {outcome.state === "missing"
              ? t(
                  "label.bank_connection_cannot_finish_here",
                  "This bank connection cannot be finished here — it was started in another tab, or too long ago. Start it again from Bank Feeds.",
                )
              : outcome.message}
          </p>
          <Link to="/finance/bank-feeds">{t("label.back_to_bank_feeds", "Back to Bank Feeds")}</Link>
        </div>
      )}
    </div>
  );
}
