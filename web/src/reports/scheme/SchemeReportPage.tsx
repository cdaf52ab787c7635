import { useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import { ReportToolbar, type ReportParams } from "../../foundation/ui/reportBlocks/ReportToolbar";
import { useReportQuery } from "../api/reports";
import { rowsAt } from "../model/answerPaths";
import { addressSearch, reportParams, type ReportSearch } from "../model/reportParams";
import type { CatalogueEntry } from "./catalogue";
import { HeaderLinkButton } from "./HeaderLinkButton";
import { ReportPage } from "./ReportPage";
import type { ReportScheme } from "./reportScheme";
import { SchemeBlocks } from "./SchemeBlocks";

export type SchemeReportPageProps = { entry: CatalogueEntry; scheme: ReportScheme; search: ReportSearch };

const text = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";

/** A report page told by its scheme: the common skeleton around the scheme's blocks. */
export function SchemeReportPage({ entry, scheme, search }: SchemeReportPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { term } = useTaxTerm();
  const query = useReportQuery(entry.cacheName ?? entry.name, search, {
    path: entry.cacheName === undefined ? undefined : `/api/v1/report/${entry.name}`,
  });
  const answer = query.data;
  const title = typeof scheme.title === "function" ? scheme.title(answer, term) : (scheme.title ?? null);
  usePageTitle(title);

  const merge = (change: Record<string, unknown>) =>
    void navigate({
      to: ".",
      search: (previous: Record<string, unknown>) =>
        addressSearch({ ...previous, ...change } as ReportSearch),
    });
  const reset = () => void navigate({ to: ".", search: {} });

  const exportButton =
    scheme.exports === undefined ? null : (
      <ReportExportButton
        reportPath={scheme.exports.path}
        params={scheme.exports.withSearch ? reportParams(search) : undefined}
      />
    );
  const accounts = scheme.account
    ? rowsAt(answer, scheme.account.list).map((row) => ({ id: text(row.id), name: text(row.name) }))
    : [];
  const switchFlag = scheme.switchFlag;
  const toolbar = entry.period ? (
    <ReportToolbar
      fromDate={text(search.fromDate)}
      toDate={text(search.toDate)}
      filter={text(search.filter)}
      accountId={scheme.account ? text(search[scheme.account.param]) : ""}
      accounts={accounts}
      accountLabel={
        scheme.account?.labelKey === undefined
          ? scheme.account?.label
          : t(scheme.account.labelKey, scheme.account.label)
      }
      accountParam={scheme.account?.param}
      onChange={(params: ReportParams) => merge(params)}
      onReset={reset}
      actions={scheme.exports?.place === "toolbar" ? exportButton : undefined}
    >
      {switchFlag !== undefined && (
        <div className="form-check form-switch mb-0">
          <input
            id={switchFlag.key}
            className="form-check-input"
            type="checkbox"
            role="switch"
            checked={search[switchFlag.key] === true}
            onChange={(event) => merge({ [switchFlag.key]: event.target.checked })}
          />
          <label className="form-check-label" htmlFor={switchFlag.key}>
            {t("label.show_zero_amounts", switchFlag.label)}
          </label>
        </div>
      )}
    </ReportToolbar>
  ) : null;
  const header =
    scheme.headerLink !== undefined || scheme.exports?.place === "header" ? (
      <>
        {scheme.headerLink !== undefined && <HeaderLinkButton link={scheme.headerLink} />}
        {scheme.exports?.place === "header" && exportButton}
      </>
    ) : undefined;

  return (
    <ReportPage headerActions={header} toolbar={toolbar} answer={answer} error={query.error}>
      {(loaded) => <SchemeBlocks blocks={scheme.blocks} answer={loaded} search={search} />}
    </ReportPage>
  );
}
