import { useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { useToast } from "../../foundation/ui/ToastProvider";
import type { PendingLink } from "../model/pendingLink";
import { bankFeedKeys, requestLinkToken, saveLink } from "./api/bankFeeds";
import { runLinkDialog } from "./linkDialog";

export type BankLink = {
  /** Asks for a link token and runs the dialog: a new bank, or a log-in again with the connection's id. */
  connect: (reconnectId: string | null) => Promise<boolean>;
  /** Runs the dialog for a link already under way, as after the bank's own website. */
  finish: (pending: PendingLink, receivedRedirectUri?: string) => Promise<boolean>;
};

/** Connecting a bank; each answers whether a connection was made (false when the dialog was closed). */
export function useBankLink(): BankLink {
  const { t } = useTranslation();
  const toast = useToast();
  const queryClient = useQueryClient();

  const finish = useCallback(
    async (pending: PendingLink, receivedRedirectUri?: string) => {
      const result = await runLinkDialog(pending, receivedRedirectUri);
      if (result === null) return false;
      await saveLink(pending.reconnectId, result.publicToken, result.institutionName);
      toast.success(
        t("label.bank_connected", "Bank connected. Now choose where each account's transactions go."),
      );
      await queryClient.invalidateQueries({ queryKey: bankFeedKeys.all });
      return true;
    },
    [t, toast, queryClient],
  );

  const connect = useCallback(
    async (reconnectId: string | null) =>
      finish({ linkToken: await requestLinkToken(reconnectId), reconnectId }),
    [finish],
  );

  return { connect, finish };
}
