"""A mail server on loopback for CurlMailTest: mail_server.py <folder> <tls|plain>.

Prints its port, then serves until its standard input closes. Each accepted mail is left in the folder,
decoded, as the files "envelope", "headers", "subject" and "body". Its certificate is "cert.pem".
"""

import asyncio
import email
import email.policy
import logging
import pathlib
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])


class Inbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        (folder / "envelope").write_text(" ".join([envelope.mail_from, *envelope.rcpt_tos]))
        (folder / "headers").write_text(" ".join(mail.keys()))
        (folder / "subject").write_bytes(mail["Subject"].encode())
        (folder / "body").write_bytes(mail.get_body().get_payload(decode=True))
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    return AuthResult(success=login.password == b"sesame", handled=False)


def make_tls():
    subprocess.run(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test"
        " -addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem".split(),
        cwd=folder, check=True, capture_output=True)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(folder / "cert.pem", folder / "key.pem")
    return context


async def serve():
    tls = make_tls() if sys.argv[2] == "tls" else None
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Inbox(), hostname="test", tls_context=tls, authenticator=authenticate,
                     auth_required=True, auth_require_tls=bool(tls)),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
