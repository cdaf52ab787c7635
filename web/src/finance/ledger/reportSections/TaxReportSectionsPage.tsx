import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { SettingsLayout } from "../../../foundation/frame/settings/SettingsLayout";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { Badge } from "../../../foundation/ui/Badge";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { reportSectionText } from "../../model/reportSectionBody";
import {
  taxReportSectionsQuery,
  useDeleteTaxReportSection,
  type TaxReportSection,
} from "../api/taxReportSections";

const editPath = (id: string | number) => `/finance/tax-report-sections/${String(id)}/edit`;

/** The sections of the company's tax return, inside the company settings. */
export function TaxReportSectionsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const { term } = useTaxTerm();
  const list = useQuery(taxReportSectionsQuery());
  const remove = useDeleteTaxReportSection();
  const [deleting, setDeleting] = useState<TaxReportSection | null>(null);
  const rows = list.data?.rows ?? [];

  return (
    <SettingsLayout>
      <div className="d-flex align-items-center justify-content-between mb-3">
        <p className="text-body-secondary mb-0">
          {t("label.tax_report_sections_subtitle", "Sections that structure your tax return.")}
        </p>
        <Link className="btn btn-sm btn-primary" to="/finance/tax-report-sections/create">
          {t("label.new_section_plus", "+ New section")}
        </Link>
      </div>
      {list.error ? <div className="alert alert-danger">{list.error.message}</div> : null}
      {list.isPending ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : rows.length === 0 ? (
        <p className="text-body-secondary">
          {t("label.no_tax_report_sections", "No {{tax}} report sections found.", { tax: term })}
        </p>
      ) : (
        <table className="table align-middle">
          <thead>
            <tr>
              <th>#</th>
              <th>{t("label.code", "Code")}</th>
              <th>{t("label.description_header", "Description / Header")}</th>
              <th aria-hidden="true" />
              <th aria-hidden="true" />
            </tr>
          </thead>
          <tbody>
            {rows.map((section) => (
              <tr key={section.id} className={section.isHeaderText ? "table-light" : undefined}>
                <td>{section.lineNumber}</td>
                <td className="fw-bold font-monospace">{section.code || "—"}</td>
                <td>
                  {section.isHeaderText ? (
                    <span className="fw-semibold">{reportSectionText(section)}</span>
                  ) : (
                    <Link to={editPath(section.id)}>{reportSectionText(section)}</Link>
                  )}
                </td>
                <td>
                  <div className="d-flex flex-wrap gap-1">
                    {section.isHeaderText ? <Badge>{t("label.badge_header", "header")}</Badge> : null}
                    {!section.showTaxAmount ? <Badge>{t("label.badge_no_tax", "no tax")}</Badge> : null}
                    {section.sumPerAccount ? (
                      <Badge>{t("label.badge_sum_account", "sum/account")}</Badge>
                    ) : null}
                    {section.isSystem ? <Badge tone="info">{t("label.badge_system", "system")}</Badge> : null}
                  </div>
                </td>
                <td className="text-end">
                  <RowActionsMenu
                    actions={[
                      {
                        key: "edit",
                        label: t("label.edit", "Edit"),
                        icon: "fa-pen",
                        onClick: () => void navigate({ to: editPath(section.id) }),
                      },
                      {
                        key: "delete",
                        label: t("label.delete", "Delete"),
                        icon: "fa-trash",
                        danger: true,
                        divider: true,
                        hidden: section.isSystem,
                        onClick: () => setDeleting(section),
                      },
                    ]}
                  />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_tax_report_section", "Delete {{tax}} report section", { tax: term })}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => flash.success("tax_report_section_delete_success", "Report section deleted."),
            onError: (error) =>
              flash.toast.error(
                error.message ||
                  t("label.could_not_delete_report_section", "Could not delete the report section."),
              ),
            onSettled: () => setDeleting(null),
          });
        }}
      >
        {t("label.remove_section", "Remove section ")}
        <strong>{deleting?.code || deleting?.description}</strong>
        {t("label.cannot_be_undone_question", "? This cannot be undone.")}
      </ConfirmDialog>
    </SettingsLayout>
  );
}
