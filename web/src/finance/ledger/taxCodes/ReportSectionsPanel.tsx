import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { reportSectionsQuery, useSaveReportSections, type ReportSectionLink } from "../api/taxCodes";
import { RowsPanel } from "./RowsPanel";

export type ReportSectionsPanelProps = { codeId: string };

/** The tax report sections the code's amounts count towards. */
export function ReportSectionsPanel({ codeId }: ReportSectionsPanelProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const links = useQuery(reportSectionsQuery(codeId));
  const save = useSaveReportSections(codeId);
  const sections = links.data?.sections ?? [];
  return (
    <RowsPanel<ReportSectionLink>
      texts={{
        title: t("label.report_sections", "Report sections"),
        loading: t("label.loading_report_sections", "Loading report sections…"),
        empty: t("label.no_report_sections_yet", "No report sections yet."),
        add: t("label.add_report_section", "+ Add report section"),
        save: t("label.save_report_sections", "Save report sections"),
      }}
      headers={[t("label.report_section", "Report section")]}
      stored={links.data?.reportSections}
      error={links.error}
      newRow={() => ({ id: "", taxReportSectionId: "" })}
      saving={save.isPending}
      onSave={(rows) =>
        save.mutateAsync(rows).then(
          () => {
            flash.success("tax_code_report_sections_saved", "Report sections saved.");
            return true;
          },
          () => {
            flash.toast.error(
              t("label.could_not_save_report_sections", "Could not save the report sections."),
            );
            return false;
          },
        )
      }
      renderCells={(row, change) => (
        <td>
          <NativeSelect
            aria-label={t("label.report_section", "Report section")}
            value={row.taxReportSectionId}
            onChange={(taxReportSectionId) => change({ ...row, taxReportSectionId })}
            options={sections}
          />
        </td>
      )}
    />
  );
}
