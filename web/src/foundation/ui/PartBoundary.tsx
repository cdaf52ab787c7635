import { Component, type ErrorInfo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

export type PartBoundaryProps = { children: ReactNode };
type PartBoundaryState = { failed: boolean };

function PartUnavailable() {
  const { t } = useTranslation();
  return (
    <div className="alert alert-warning small mb-0" role="alert">
      {t("label.part_unavailable", {
        defaultValue: "This part could not be loaded. Save your work and reload the page.",
      })}
    </div>
  );
}

/**
 * Keeps a failure of one part of a page (a chunk that did not arrive, an error while drawing it)
 * inside that part: the rest of the page, and whatever the user has not saved yet, stays.
 */
export class PartBoundary extends Component<PartBoundaryProps, PartBoundaryState> {
  override state: PartBoundaryState = { failed: false };

  static getDerivedStateFromError(): PartBoundaryState {
    return { failed: true };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("A part of the page failed", error, info.componentStack);
  }

  override render(): ReactNode {
    return this.state.failed ? <PartUnavailable /> : this.props.children;
  }
}
