import { useQuery } from "@tanstack/react-query";
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import { useToast } from "../../foundation/ui/ToastProvider";
import {
  approveRequest,
  declineRequest,
  practiceRequestsQuery,
  useCompanyAccessWrite,
} from "../api/companyAccess";
import type { CompanyUserFormOptions } from "../api/companyUserFormOptions";
import { partyName, shortDate } from "../model/companyAccess";
import { accountantDefaultGrant, type PermissionGrant } from "../permissions/permissionGrant";
import { FirmGrantEditor } from "./FirmGrantEditor";
import { JoinCodePanel } from "./JoinCodePanel";

type FirmId = string | number;

/** Firms that asked with the join code; approving grants what the company chooses. */
export function PracticeRequestsTab({ options }: { options: CompanyUserFormOptions | undefined }) {
  const { t } = useTranslation();
  const toast = useToast();
  const requests = useQuery(practiceRequestsQuery());
  const [approving, setApproving] = useState<FirmId | null>(null);
  const approve = useCompanyAccessWrite(({ id, roles }: { id: FirmId; roles: PermissionGrant }) =>
    approveRequest(id, roles),
  );
  const decline = useCompanyAccessWrite((id: FirmId) => declineRequest(id));
  const busyRow = approve.isPending
    ? approve.variables?.id
    : decline.isPending
      ? decline.variables
      : undefined;
  const onError = (error: Error) => toast.error(error.message);

  let list;
  if (requests.error) list = <p className="text-danger">{requests.error.message}</p>;
  else if (!requests.data) list = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (requests.data.length === 0)
    list = (
      <p className="text-muted">
        {t("label.no_firms_waiting", {
          defaultValue:
            "No firm is waiting. When one asks to keep your books, it appears here and can do nothing until you approve it.",
        })}
      </p>
    );
  else
    list = (
      <table className="table align-middle">
        <thead>
          <tr>
            <th scope="col">{t("label.firm", { defaultValue: "Firm" })}</th>
            <th scope="col">{t("label.requested", { defaultValue: "Requested" })}</th>
            <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
          </tr>
        </thead>
        <tbody>
          {requests.data.map((request) => {
            const id = request.providerOwnerId;
            const busy = busyRow === id;
            return (
              <Fragment key={id}>
                <tr>
                  <td>{partyName(request.practiceName, id)}</td>
                  <td>{shortDate(request.createdOn)}</td>
                  <td className="text-end text-nowrap">
                    <button
                      type="button"
                      className="btn btn-sm btn-primary me-2"
                      disabled={busy || !options}
                      onClick={() => setApproving(approving === id ? null : id)}
                    >
                      {t("label.approve_ellipsis", { defaultValue: "Approve…" })}
                    </button>
                    <button
                      type="button"
                      className="btn btn-sm btn-outline-secondary"
                      disabled={busy}
                      onClick={() => decline.mutate(id, { onError })}
                    >
                      {t("label.decline", { defaultValue: "Decline" })}
                    </button>
                  </td>
                </tr>
                {approving === id && options && (
                  <tr>
                    <td colSpan={3}>
                      <FirmGrantEditor
                        title={t("help.choose_what_firm_may_do", {
                          defaultValue: "Choose what this firm may do in your books",
                        })}
                        options={options}
                        initial={accountantDefaultGrant(options.permissionMatrix, options.presets)}
                        submitLabel={t("label.grant_access", { defaultValue: "Grant access" })}
                        busyLabel={t("label.working", { defaultValue: "Working…" })}
                        busy={busy}
                        onSubmit={(roles) =>
                          approve.mutate({ id, roles }, { onSuccess: () => setApproving(null), onError })
                        }
                      />
                    </td>
                  </tr>
                )}
              </Fragment>
            );
          })}
        </tbody>
      </table>
    );
  return (
    <div className="row g-3">
      <div className="col-lg-8">
        <HelpSteps
          plain
          lead={t("help.requests_lead", {
            defaultValue:
              "Firms that have asked to keep your books, using your join code. Asking gives them nothing — every one of these waits here until you answer.",
          })}
          steps={[
            t("help.requests_step1", {
              defaultValue: "Give a firm your join code, and they ask at their end.",
            }),
            t("help.requests_step2", {
              defaultValue: "Their request lands here. Until you approve it, they can see nothing.",
            }),
            t("help.requests_step3", {
              defaultValue:
                "You approve, and YOU choose what they may do — whatever they asked for is only a suggestion.",
            }),
          ]}
          note={t("help.requests_note", {
            defaultValue:
              "Your join code lets a firm ASK; it never lets them in. Declining leaves them free to ask again.",
          })}
        />
        <div className="mt-3">{list}</div>
      </div>
      <div className="col-lg-4">
        <JoinCodePanel
          explanation={t("help.join_code_panel", {
            defaultValue:
              "One code for everyone. A firm that uses it lands under Requests, and can do nothing until you approve it.",
          })}
        />
      </div>
    </div>
  );
}
