import { useFlash } from "../../foundation/ui/ToastProvider";

/** The toasts after a campaign went out: how many were sent and, when some failed, how many. */
export function useSendToasts() {
  const flash = useFlash();
  return ({ sent, failed }: { sent: number; failed: number }) => {
    flash.success("campaign_sent_success", "Campaign sent to {{count}} contact(s).", { count: sent });
    if (failed > 0)
      flash.error("campaign_send_failed_count", "{{count}} message(s) failed to send.", { count: failed });
  };
}
