import { useTranslation } from "react-i18next";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useBulkDownload, useBulkEmail } from "../api/documentList";
import { maxExportSelection, selectionExportQuery } from "./documentListRequest";
import type { PageAlert } from "./DocumentList";

export type BulkDialog = "workflow" | "finalize" | "delete";

export type BulkActionsInput = {
  type: string;
  selection: Array<string | number>;
  setBulkDialog: (dialog: BulkDialog) => void;
  setAlert: (alert: PageAlert) => void;
};

/** The selection menu of a document list, in its order, with the requests it sends itself. */
export function useBulkActions({ type, selection, setBulkDialog, setAlert }: BulkActionsInput) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const zip = useBulkDownload();
  const email = useBulkEmail();
  const count = selection.length;
  const none = count === 0;
  const sending = zip.isPending || email.isPending;
  const withCount = (key: string, text: string) => t(key, text).replace("{{count}}", String(count));
  const request = { documentType: type, ids: selection };

  const exportSelection = (format: "csv" | "xlsx") => {
    downloadFile(
      `/api/v1/documents/export?${selectionExportQuery(type, selection, format)}`,
      `${type}-selection.${format}`,
    ).catch((failure: unknown) =>
      setAlert({
        tone: "error",
        message: failure instanceof Error && failure.message ? failure.message : "Download failed.",
      }),
    );
  };

  const sendByEmail = async () => {
    const confirmed = await confirm({
      title: t("label.send_documents_by_email", "Send documents by e-mail"),
      body: withCount(
        "label.email_n_question",
        "Send {{count}} documents, each to its own contact with its PDF attached? This cannot be undone.",
      ),
      confirmLabel: t("label.send", "Send"),
      tone: "danger",
    });
    if (!confirmed) return;
    email.mutate(request, {
      onSuccess: () =>
        flash.success(
          "documents_email_queued",
          "Sending {{count}} documents. You will get a notification when it is done.",
          {
            count,
          },
        ),
      onError: (failure) => flash.toast.error(failure.message),
    });
  };

  const actions: RowAction[] = [
    {
      key: "workflow-status",
      label: withCount("label.set_workflow_status_n", "Set workflow status on {{count}}"),
      icon: "fa-list-check",
      disabled: none,
      onClick: () => setBulkDialog("workflow"),
    },
    {
      key: "bulk-finalize",
      label: withCount("label.finalize_n", "Finalize {{count}}"),
      icon: "fa-lock",
      disabled: none,
      onClick: () => setBulkDialog("finalize"),
    },
    {
      key: "bulk-download",
      label: withCount("label.download_n_zip", "Download {{count}} as ZIP"),
      icon: "fa-file-zipper",
      disabled: none || sending,
      onClick: () =>
        zip.mutate(request, {
          onSuccess: () =>
            flash.success(
              "documents_zip_queued",
              "Building a ZIP of {{count}} documents. You will get a notification with the download link.",
              { count },
            ),
          onError: (failure) => flash.toast.error(failure.message),
        }),
    },
    {
      key: "bulk-email",
      label: withCount("label.email_n", "Send {{count}} by e-mail"),
      icon: "fa-envelope",
      disabled: none || sending,
      onClick: () => void sendByEmail(),
    },
    {
      key: "export-selected",
      label: withCount("label.export_n_csv", "Export {{count}} to CSV"),
      icon: "fa-file-csv",
      disabled: none || count > maxExportSelection,
      onClick: () => exportSelection("csv"),
    },
    {
      key: "export-selection-xlsx",
      label: withCount("label.export_n_excel", "Export {{count}} to Excel"),
      icon: "fa-file-excel",
      disabled: none || count > maxExportSelection,
      onClick: () => exportSelection("xlsx"),
    },
    {
      key: "bulk-delete",
      label: withCount("label.delete_n", "Delete {{count}}"),
      icon: "fa-trash",
      danger: true,
      disabled: none,
      onClick: () => setBulkDialog("delete"),
    },
  ];
  return { actions };
}
