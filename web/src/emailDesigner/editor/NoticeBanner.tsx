import type { NoticeTone } from "./designerServices";

export type Notice = { tone: NoticeTone; text: string; serial: number };

export type NoticeBannerProps = { notice: Notice | null; onDismiss: () => void };

/** The designer's notice across the top of the page; a click dismisses it. */
export function NoticeBanner({ notice, onDismiss }: NoticeBannerProps) {
  if (notice === null) return null;
  return (
    <div
      role={notice.tone === "error" ? "alert" : "status"}
      className={`email-designer__notice alert alert-${notice.tone === "error" ? "danger" : "success"} mb-0 rounded-0`}
      onClick={onDismiss}
    >
      {notice.text}
    </div>
  );
}
