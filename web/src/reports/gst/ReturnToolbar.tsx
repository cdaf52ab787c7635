import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { useToast } from "../../foundation/ui/ToastProvider";
import { ReportToolbar, type ReportParams } from "../../foundation/ui/reportBlocks/ReportToolbar";
import { addressSearch, type ReportSearch } from "../model/reportParams";
import { downloadReturn, type ReturnFormat, type ReturnName } from "./gstApi";

export type ReturnToolbarProps = { name: ReturnName; search: ReportSearch; loaded: boolean };

const text = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";

/** The period bar of a return with its downloads for the portal's offline utility. */
export function ReturnToolbar({ name, search, loaded }: ReturnToolbarProps) {
  const { t } = useTranslation();
  const toast = useToast();
  const navigate = useNavigate();
  const [running, setRunning] = useState<ReturnFormat | null>(null);

  const download = async (format: ReturnFormat) => {
    setRunning(format);
    try {
      await downloadReturn(name, format, search);
    } catch (error) {
      toast.error(error instanceof Error ? error.message : String(error));
    } finally {
      setRunning(null);
    }
  };

  return (
    <ReportToolbar
      fromDate={text(search.fromDate)}
      toDate={text(search.toDate)}
      filter={text(search.filter)}
      onChange={(params: ReportParams) =>
        void navigate({
          to: ".",
          search: (previous: Record<string, unknown>) =>
            addressSearch({ ...previous, ...params } as ReportSearch),
        })
      }
      onReset={() => void navigate({ to: ".", search: {} })}
      actions={
        <>
          <Button
            variant="soft"
            size="sm"
            disabled={!loaded || running !== null}
            loading={running === "xlsx"}
            onClick={() => void download("xlsx")}
          >
            {t("label.excel", "Excel")}
          </Button>
          <Button
            variant="soft"
            size="sm"
            disabled={!loaded || running !== null}
            loading={running === "json"}
            onClick={() => void download("json")}
          >
            {t("label.download_json_offline_utility", "Download JSON (offline utility)")}
          </Button>
        </>
      }
    />
  );
}
