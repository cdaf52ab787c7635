import "./companyMenus.css";
import { useQuery } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../../api/apiFetch";
import { switchCompany } from "../../session/companySwitching";
import { meQuery } from "../../session/currentUser";

type Invitation = { id: number | string; email: string };

/** The top bar's button for invitations waiting for the user, with an Accept per invitation. */
export function PendingInvitationsMenu() {
  const { t } = useTranslation();
  const { data: user } = useQuery(meQuery());
  const [invitations, setInvitations] = useState<Invitation[]>([]);
  const [open, setOpen] = useState(false);
  const [joining, setJoining] = useState<Invitation["id"] | null>(null);
  const count = user?.pendingInvitationCount ?? 0;

  useEffect(() => {
    if (count === 0) return;
    let active = true;
    apiFetch("/api/v1/company-access/invitations/pending")
      .then(async (response) => {
        if (!response.ok) return;
        const answer = (await response.json()) as { invitations?: Invitation[] };
        if (active) setInvitations(answer.invitations ?? []);
      })
      .catch(() => {});
    return () => {
      active = false;
    };
  }, [count]);

  if (invitations.length === 0) return null;
  const label = t("header.pending_invites", { defaultValue: "Pending invitations" });

  const accept = async (invitation: Invitation) => {
    setJoining(invitation.id);
    try {
      const response = await apiFetch(
        `/api/v1/company-access/invitations/${encodeURIComponent(String(invitation.id))}/accept`,
        { method: "POST" },
      );
      if (response.ok) {
        const answer = (await response.json()) as { companyId?: number | string };
        if (answer.companyId !== undefined && answer.companyId !== null && answer.companyId !== "") {
          await switchCompany(answer.companyId);
          return;
        }
      }
    } catch {
      // The row returns to its normal state.
    }
    setJoining(null);
  };

  return (
    <div className="app-invitations">
      <button
        type="button"
        className="app-topbar-btn"
        title={label}
        aria-label={label}
        onClick={() => setOpen(!open)}
      >
        <i className="fa-solid fa-user-plus" aria-hidden="true" />
        <span className="qv-badge qv-badge-warning">{invitations.length}</span>
      </button>
      {open && (
        <div className="app-invitations__menu dropdown-menu show">
          <h6 className="dropdown-header">{label}</h6>
          {invitations.map((invitation) => (
            <div key={invitation.id} className="d-flex align-items-center gap-2 px-3 py-1">
              <span className="text-truncate flex-grow-1" title={invitation.email}>
                {invitation.email}
              </span>
              <button
                type="button"
                className="btn btn-sm btn-primary"
                disabled={joining === invitation.id}
                onClick={() => void accept(invitation)}
              >
                {joining === invitation.id
                  ? t("common.joining", { defaultValue: "Joining…" })
                  : t("common.accept", { defaultValue: "Accept" })}
              </button>
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
