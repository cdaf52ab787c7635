export type CaptchaBoxProps = { attach: (element: HTMLDivElement | null) => void; error?: string | null };

/** The place of the captcha widget with its error under it. */
export function CaptchaBox({ attach, error }: CaptchaBoxProps) {
  return (
    <div className="mb-3">
      <div ref={attach} className="captcha-box" />
      {error && <div className="invalid-feedback d-block">{error}</div>}
    </div>
  );
}
