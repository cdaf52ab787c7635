import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import { useToast } from "../../foundation/ui/ToastProvider";
import { JoinCodePanel } from "../accountants/JoinCodePanel";
import {
  acceptClientInvitation,
  declineClientInvitation,
  usePracticeWrite,
  type Practice,
} from "../api/practice";
import { partyName, shortDate } from "../model/companyAccess";

type ClientId = string | number;

/** Companies that asked the firm to keep their books; the firm accepts or declines. */
export function PracticeInvitationsTab({ practice }: { practice: Practice }) {
  const { t } = useTranslation();
  const toast = useToast();
  const confirm = useConfirm();
  const onError = (error: Error) => toast.error(error.message);
  const accept = usePracticeWrite((id: ClientId) => acceptClientInvitation(id));
  const decline = usePracticeWrite((id: ClientId) => declineClientInvitation(id));
  const busy = accept.isPending || decline.isPending;

  const onDecline = async (id: ClientId) => {
    const confirmed = await confirm({
      body: t("label.decline_invitation_confirm", {
        defaultValue: "Turn this work down? They can ask you again.",
      }),
      confirmLabel: t("label.decline", { defaultValue: "Decline" }),
    });
    if (confirmed) decline.mutate(id, { onError });
  };
  return (
    <div className="row g-3">
      <div className="col-lg-8">
        <HelpSteps
          plain
          lead={t("help.invitations_lead", {
            defaultValue:
              "Companies that have asked your firm to keep their books. Nothing is yours until you accept.",
          })}
          steps={[
            t("help.invitations_step1", {
              defaultValue: "They found your firm by your join code and sent the invitation.",
            }),
            t("help.invitations_step2", {
              defaultValue:
                "They already chose what your firm may do in their books — accepting does not change it.",
            }),
            t("help.invitations_step3", {
              defaultValue:
                "Accepting adds them to Client companies and assigns you to them. Assign the rest of the team there.",
            }),
          ]}
          note={t("help.invitations_note", {
            defaultValue:
              "Declining leaves them free to ask you again. Leaving it unanswered leaves them thinking they have an accountant.",
          })}
        />
        <div className="qv-eyebrow mt-3 mb-2">
          {t("label.companies_inviting_you", { defaultValue: "Companies inviting you" })}
        </div>
        {practice.invitations.length === 0 ? (
          <p className="text-muted">
            {t("label.nobody_is_waiting_on_you", {
              defaultValue:
                "Nobody is waiting on you. When a company asks your firm to keep its books, it appears here.",
            })}
          </p>
        ) : (
          <table className="table align-middle">
            <thead>
              <tr>
                <th scope="col">{t("label.company", { defaultValue: "Company" })}</th>
                <th scope="col">{t("label.invited", { defaultValue: "Invited" })}</th>
                <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
              </tr>
            </thead>
            <tbody>
              {practice.invitations.map((invitation) => {
                const id = invitation.clientOwnerId;
                return (
                  <tr key={id}>
                    <td>{partyName(invitation.name, id)}</td>
                    <td>{shortDate(invitation.createdOn)}</td>
                    <td className="text-end text-nowrap">
                      <button
                        type="button"
                        className="btn btn-sm btn-primary me-2"
                        disabled={busy}
                        onClick={() => accept.mutate(id, { onError })}
                      >
                        {t("label.accept", { defaultValue: "Accept" })}
                      </button>
                      <button
                        type="button"
                        className="btn btn-sm btn-outline-secondary"
                        disabled={busy}
                        onClick={() => void onDecline(id)}
                      >
                        {t("label.decline", { defaultValue: "Decline" })}
                      </button>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </div>
      <div className="col-lg-4">
        <JoinCodePanel
          explanation={t("help.join_code_practice", {
            defaultValue:
              "Your firm’s code. A company that wants to hire you enters it on their Accountants page, and their invitation arrives beside it.",
          })}
        />
      </div>
    </div>
  );
}
