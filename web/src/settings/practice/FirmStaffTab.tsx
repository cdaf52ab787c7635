import { useTranslation } from "react-i18next";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import type { Practice } from "../api/practice";

/** The firm's own people, any of whom can be assigned to a client. */
export function FirmStaffTab({ practice }: { practice: Practice }) {
  const { t } = useTranslation();
  return (
    <>
      <HelpSteps
        plain
        lead={t("help.staff_lead3", {
          defaultValue:
            "The people in your company, any of whom can be assigned to a client. Being here gives them nothing on its own.",
        })}
        steps={[
          t("help.staff_step1", {
            defaultValue: "Add or remove them on the Users page — this is simply your company’s people.",
          }),
          t("help.staff_step2", { defaultValue: "Assign them to a client on the Client companies tab." }),
          t("help.staff_step3", {
            defaultValue:
              "What they may do inside a client is whatever that client granted — set by the client, not by you.",
          }),
        ]}
        note={t("help.staff_note", {
          defaultValue:
            "There is no separate firm roster any more: whoever is in your company can be assigned to a client.",
        })}
      />
      <div className="qv-eyebrow mt-3 mb-2">
        {t("label.people_in_your_company", { defaultValue: "People in your company" })}
      </div>
      {practice.members.length === 0 ? (
        <p className="text-muted">
          {t("label.nobody_yet_add_colleagues", {
            defaultValue: "Nobody yet. Add colleagues on the Users page.",
          })}
        </p>
      ) : (
        <table className="table align-middle">
          <tbody>
            {practice.members.map((member) => (
              <tr key={member.userId}>
                <td>{member.email ?? String(member.userId)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </>
  );
}
